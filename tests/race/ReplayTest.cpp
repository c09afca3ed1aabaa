// The hint replay format and recorder, and the robot kit: number texts that read the same in
// any locale, strict reading, compaction, the recording files, robot events and poses.

#include <gtest/gtest.h>

#include "net/MessageLimits.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameDataManager.h"
#include "app/NewBackPlayData.h"
#include "net/MessageLimits.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "race/EventPart.h"
#include "race/RobotCarController.h"
#include "race/RobotManager.h"
#include "tests/login/LoginSupport.h"

namespace {

// A numeric facet with a decimal comma, as a German or French process would have.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Puts the process in a decimal-comma locale for the test's life.
class CommaLocale {
public:
    // The locale owns the facet from here on, so the bare new needs no delete. std::locale::global
    // returns the locale it replaces, which the destructor puts back. A stream takes the global
    // locale when it is constructed, so those made during the test start out with the comma.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {}
    ~CommaLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

// Binary mode keeps line ends as they were written, which the exact comparison with the recorder's
// output relies on. A file that is missing gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReplayTest : public ::testing::Test {
protected:
    // A car with its front-left pivot and a camera placeholder, at the given poses.
    void Pose(engine::Vector3 carPos, float carYaw, float wheelYaw, engine::Vector3 camPos, engine::Vector3 camRot)
    {
        car->GetTransform()->SetLocalPosition(carPos);
        car->GetTransform()->SetLocalEulerAngles({0, carYaw, 0});
        // The pivot is a child of the car, so this yaw is the steering angle relative to the body,
        // not a heading in the world.
        fl->GetTransform()->SetLocalEulerAngles({0, wheelYaw, 0});
        camera->GetTransform()->SetLocalPosition(camPos);
        camera->GetTransform()->SetLocalEulerAngles(camRot);
    }
    // Each call moves the same car and camera and captures them at once, so frames made one after
    // another differ only by the arguments. The wheel stays at 0.
    NewBackPlayData Frame(float x, float z, float yaw = 0.0f, float camX = 0.0f)
    {
        Pose({x, 0, z}, yaw, 0, {camX, 10, -5}, {30, 0, 0});
        return NewBackPlayData(*car, *camera);
    }

    // Members are initialised in the order they are declared: the driver exists before the objects
    // are created, and the car before the pivot that takes its transform as parent.
    engine::TestDriver driver;
    engine::GameObject* car = engine::GameObject::Create("Car");
    engine::GameObject* fl = engine::GameObject::Create("FL", car->GetTransform());
    engine::GameObject* camera = engine::GameObject::Create("CameraPH");
};

TEST_F(ReplayTest, FramesWriteAndReadTheSameNumbersInADecimalCommaLocale)
{
    // Set before the first frame is captured, so both the writing and the reading of the texts run
    // under the comma.
    CommaLocale comma;
    // The nine texts are car x and z with three decimals, car yaw with one, the wheel angle
    // rounded up to a whole number, then camera x, y, z and its x and y angles in short form. So a
    // wheel at 12.2 gives "13", and one at -35.5 reads back as 324.5 and gives "325". The same
    // 1e-05 is "0.000" for the car but "1E-05" for the camera.
    struct Case {
        engine::Vector3 carPos;
        float carYaw, wheelYaw;
        engine::Vector3 camPos, camRot;
        std::vector<std::string> texts;
    } cases[] = {
        {{-1.5f, 0, -2.25f}, 270.0f, 12.2f, {-3, 12.5f, -0.5f}, {45, 90, 0},
         {"-1.500", "-2.250", "270.0", "13", "-3", "12.5", "-0.5", "45", "90"}},
        // Angles read back from 0 to 360: a wheel at -0.2 degrees is at 359.8, rounded up 360.
        {{1e-05f, 0, 123456.7f}, 0.04f, -0.2f, {1e-05f, 123456.7f, 0}, {0, 0, 0},
         {"0.000", "123456.703", "0.0", "360", "1E-05", "123456.7", "0", "0", "0"}},
        {{-0.0001f, 0, 3}, 90.0f, -35.5f, {0.25f, 1e08f, -1e-07f}, {30, 359.5f, 0},
         {"-0.000", "3.000", "90.0", "325", "0.25", "1E+08", "-1E-07", "30", "359.5"}},
    };
    for (const auto& c : cases) {
        Pose(c.carPos, c.carYaw, c.wheelYaw, c.camPos, c.camRot);
        const NewBackPlayData frame(*car, *camera);
        ASSERT_EQ(frame.l, c.texts);
        // Each text reads back as the number it names.
        NewGameBackPlayData replay;
        replay.list = {frame};
        const auto read = NewGameBackPlayData::Parse(replay.ToJson());
        ASSERT_EQ(read.list.size(), 1u);
        const auto values = read.list[0].Values();
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Compared with the text rather than the pose, because fixed decimals lose digits: a
            // car x of 1e-05 is stored as "0.000" and must read back as 0.
            EXPECT_FLOAT_EQ(values[i], std::strtof(c.texts[i].c_str(), nullptr)) << c.texts[i];
        }
    }
}

TEST_F(ReplayTest, CompactionDropsFramesWhoseCarDidNotMove)
{
    const NewBackPlayData a = Frame(1, 2), b = Frame(3, 4);
    NewGameBackPlayData replay;
    // A frame is compared with its neighbour, not with all earlier ones: a, a, b, b, a becomes a,
    // b, a, so a car that returns to an old place keeps that frame.
    replay.list = {a, a, b, b, a};
    replay.Init();
    ASSERT_EQ(replay.list.size(), 3u);
    EXPECT_EQ(replay.list[0].l, a.l);
    EXPECT_EQ(replay.list[1].l, b.l);
    EXPECT_EQ(replay.list[2].l, a.l);

    // Only the camera moves: the stretch keeps its first frame.
    replay.list = {Frame(1, 2, 0, 0), Frame(1, 2, 0, 5), Frame(1, 2, 0, 9), Frame(1, 2.5f, 0, 9)};
    replay.Init();
    ASSERT_EQ(replay.list.size(), 2u);
    // Index 4 is camera x. "0" shows that the first of the three frames at (1, 2) survived, not
    // the ones with 5 or 9.
    EXPECT_EQ(replay.list[0].l[4], "0");
}

TEST_F(ReplayTest, TheRecorderWritesTheCompactedSlotAsOneLine)
{
    login_test::TempDataFolder folder;
    // Neither level of this path is created here, so the recorder has to make both before it can
    // write.
    const auto dir = folder.Path() / "rec" / "nested";
    ::setenv("CARSPOT_RECORDING_DIR", dir.c_str(), 1);
    auto& recorder = GameDataManager::GetInstance();
    // The recorder is a singleton, so frames left by another test would end up in this recording;
    // the clear at the end does the same for later tests.
    recorder.ClearSaveBackPlays();
    Pose({1, 0, 2}, 0, 0, {0, 10, 0}, {30, 0, 0});
    recorder.SaveOneBackPlayData(car, camera);
    recorder.SaveOneBackPlayData(car, camera);
    Pose({1, 0, 3}, 0, 0, {0, 10, 0}, {30, 0, 0});
    recorder.SaveOneBackPlayData(car, camera);
    // The slot index counts from 0 but the file name from 1: slot 0 of stage 5 is written to
    // 5-1.txt, while partIndex inside stays 0. The three saved frames hold two car positions,
    // hence the two that are read back.
    const std::string json = recorder.SaveAll(0, 5);
    ::unsetenv("CARSPOT_RECORDING_DIR");

    const std::string text = ReadFile(dir / "5-1.txt");
    EXPECT_EQ(text, json + "\n");
    // The first newline is also the last character, so the JSON itself contains none.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    const auto read = NewGameBackPlayData::Parse(text);
    EXPECT_EQ(read.mapId, 5);
    EXPECT_EQ(read.partIndex, 0);
    EXPECT_EQ(read.list.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir / "5-1.txt.tmp"));
    // The name must stay a plain file name.
    EXPECT_THROW(recorder.Logmsg("../x", "{}"), std::invalid_argument);
    recorder.ClearSaveBackPlays();
}

TEST(ReplayFormat, MalformedReplaysAreRefusedWithTheirReason)
{
    // A valid set of nine values, used below under the wrong key so that the key is the only thing
    // to refuse.
    const std::string nine = R"(["1.000","2.000","0.0","0","0","10","0","30","0"])";
    auto with = [](const std::string& frame) { return R"({"mapId":2,"partIndex":0,"list":[{"l":)" + frame + "}]}"; };
    struct Case {
        const char* what;
        std::string json;
        const char* reason;
    } cases[] = {
        {"eight values", with(R"(["1","2","0","0","0","10","0","30"])"), "frame 0: \"l\" does not hold 9 values"},
        {"a word", with(R"(["abc","2","0","0","0","10","0","30","0"])"), "frame 0: value 0 \"abc\" is not a number"},
        {"a decimal comma", with(R"(["1,5","2","0","0","0","10","0","30","0"])"), "value 0 \"1,5\""},
        {"not a number", with(R"(["1","NaN","0","0","0","10","0","30","0"])"), "value 1 \"NaN\""},
        {"infinity", with(R"(["1","2","inf","0","0","10","0","30","0"])"), "value 2 \"inf\""},
        {"too large for a float", with(R"(["1","2","0","1E+39","0","10","0","30","0"])"), "value 3"},
        {"a blank", with(R"(["1","2","0","0"," 0","10","0","30","0"])"), "value 4"},
        {"a number, not a text", with(R"([1,"2","0","0","0","10","0","30","0"])"), "value 0 is not a text"},
        {"no l", R"({"mapId":2,"partIndex":0,"list":[{"k":)" + nine + "}]}", "frame 0: not an object"},
        {"mapId as text", R"({"mapId":"2","partIndex":0,"list":[]})", "\"mapId\" is not a whole number"},
        {"mapId a fraction", R"({"mapId":2.5,"partIndex":0,"list":[]})", "\"mapId\" is not a whole number"},
        {"list an object", R"({"mapId":2,"partIndex":0,"list":{}})", "\"list\" is not an array"},
        {"an unknown key", R"({"mapId":2,"partIndex":0,"list":[],"x":1})", "unknown key"},
        {"not JSON", "{\"mapId\":2,", "not JSON"},
        {"an array", "[]", "not an object"},
        // Past the bound both sides keep to, however well formed.
        {"longer than the bound", R"({"mapId":2,"partIndex":0,"list":[)" + std::string(Orvan::MaxHintReplayBytes, ' ') + "]}",
         "more than the"},
    };
    // Each reason is only part of the message, so the wording around it may change. The cases keep
    // the rest of the text valid where they can: 1E+39 is a proper number but above the float
    // limit of about 3.4E+38, and the overlong replay is padded with blanks that JSON allows.
    for (const auto& c : cases) {
        try {
            NewGameBackPlayData::Parse(c.json);
            // Records the failure and goes on, so one accepted text does not hide the results of
            // the cases after it.
            ADD_FAILURE() << c.what << " was read";
        } catch (const ReplayFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // The recorder's forms are read, "-0.000" and exponents included.
    const auto ok = NewGameBackPlayData::Parse(with(R"(["-0.000","1E-05","-2.5e+02","12","0","10","0","30","0"])"));
    EXPECT_FLOAT_EQ(ok.list[0].Values()[2], -250.0f);

    // Another stage, or a slot the stage lacks.
    const auto replay = NewGameBackPlayData::Parse(R"({"mapId":2,"partIndex":1,"list":[]})");
    // The second argument is the number of slots, not an index: partIndex 1 fits a stage with 2
    // slots but not one with 1.
    EXPECT_NO_THROW(replay.CheckFor(2, 2));
    EXPECT_THROW(replay.CheckFor(3, 2), ReplayFormatError);
    EXPECT_THROW(replay.CheckFor(2, 1), ReplayFormatError);
    // Parse accepts a negative index, as it only needs a whole number; the range is left to
    // CheckFor, so a caller needs both.
    const auto negative = NewGameBackPlayData::Parse(R"({"mapId":2,"partIndex":-1,"list":[]})");
    EXPECT_THROW(negative.CheckFor(2, 3), ReplayFormatError);
}

TEST_F(ReplayTest, RobotEventsAndTheirFile)
{
    CommaLocale comma;
    // The arguments are the update count, the event type, which selects the name, and a value that
    // is stored as text. A bool becomes "1" or "0", and a float keeps its decimal point although
    // the comma locale is active.
    const EventPart gear(7, 4, true);
    EXPECT_EQ(gear.UpdateCount, 7);
    EXPECT_EQ(gear.name, "档");
    EXPECT_EQ(gear.Value, "1");
    EXPECT_EQ(EventPart(1, 2, false).Value, "0");
    EXPECT_EQ(EventPart(1, 3, -12.5f).Value, "-12.5");
    EXPECT_EQ(EventPart(1, 9, 42).name, "");
    car->GetTransform()->SetLocalPosition({1.5f, 0, -2});
    EXPECT_EQ(EventPart(0, 5, *car).Value, "1.5|0|-2|0|0|0");

    login_test::TempDataFolder folder;
    const auto file = folder.Path() / "ResourcesDynamic" / "Conf" / "RobotData.json";
    auto& robots = RobotManager::GetInstance();
    // An empty event list must not create the file. This has to come before the save with events,
    // or the existence check would prove nothing.
    robots.saveRobotData("guid-1", {});
    EXPECT_FALSE(std::filesystem::exists(file));
    robots.saveRobotData("guid-1", {gear, EventPart(3, 3, 0.25f)});
    const auto doc = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(doc["PlayerGuid"], "guid-1");
    ASSERT_EQ(doc["Events"].size(), 2u);
    EXPECT_EQ(doc["Events"][0]["name"], "档");
    EXPECT_EQ(doc["Events"][1]["Value"], "0.25");
    EXPECT_EQ(robots.DATA_FILE_PATH, file.string());
}

TEST_F(ReplayTest, ARobotCarShowsOnePosePerFixedStepAndKeepsTheLast)
{
    // The fixture's own pivot is named FL, so the robot's wheel is added under this name, before
    // the component is attached.
    engine::GameObject::Create("Wheel_FL", car->GetTransform());
    auto* robot = car->AddComponent<RobotCarController>();
    std::vector<TransLocalData> poses(3);
    for (int i = 0; i < 3; ++i) {
        poses[i].Pos = {static_cast<float>(i + 1), 0, 0};
        poses[i].LeftwheelRot = {0, static_cast<float>(10 * (i + 1)), 0};
    }
    robot->SetData(poses);
    std::vector<float> xs;
    // Five steps for three poses: the first step shows pose 0 and the third shows pose 2, which
    // then stays for the last two. The wheel therefore ends at 10 * 3 = 30 degrees.
    for (int i = 0; i < 5; ++i) {
        driver.Step(0.02f, false);
        xs.push_back(car->GetTransform()->LocalPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 3, 3}));
    EXPECT_NEAR(robot->_wheelFL_Obj->LocalEulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
