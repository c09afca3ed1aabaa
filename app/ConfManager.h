#pragma once

class AssetsManager;
class GameApplication;
class StaticConfig;

// The two start-up steps that make the static data usable: the sprite dictionary of the
// atlas and the configuration tables in the data providers. Each ends by sending its
// loading kind with "End".
class ConfManager {
public:
    // assets: the asset cache the atlas is taken from (the root's).
    ConfManager(GameApplication* gme, AssetsManager& assets);

    GameApplication* game;

    // Fills AtlasManager's dictionary from the preloaded atlas, then sends kind 3. A
    // missing atlas is logged as an error and leaves the dictionary empty.
    void StartAtlas();
    // Hands the tables to the providers in their fixed order, then sends kind 4; with no
    // configuration it does nothing at all.
    void LoadConf(const StaticConfig* conf);

private:
    AssetsManager& assets_;
};
