#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// Reading and making the files the device keeps for the game.
class RegularFile {
public:
    enum class Status {
        Ok,
        Missing,     // nothing at that path
        NotRegular,  // a FIFO, a device, a socket or a folder: never read
        TooLarge,    // more than the cap allows
        Unreadable,  // there, but it cannot be opened or read
    };
    struct Contents {
        Status status = Status::Missing;
        std::string text;   // the whole file when Ok
        std::string error;  // why not, when not Ok
    };

    // Reads a regular file whole, up to maxBytes. Whatever else stands at the path is
    // refused without blocking: the file is opened non-blocking and checked before a byte
    // is read, so a FIFO put in its place cannot stall the caller.
    static Contents Read(const std::filesystem::path& file, std::size_t maxBytes);

    // Creates a folder (and the folders above it that are missing); the folder itself is
    // made readable by its owner only when this call creates it. True when it exists as a
    // folder afterwards.
    static bool CreateOwnerOnlyFolder(const std::filesystem::path& folder, std::error_code& ec);

    static const char* Describe(Status status);
};

}  // namespace engine
