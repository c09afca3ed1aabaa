/*
 * Holds fixed strings as compile-time constants, so that screens refer to one spelling of each.
 * The members are implicitly inline, so the header can be included in many source files without a
 * separate definition. They are plain character pointers: comparing two with == compares
 * addresses, so convert one to std::string or std::string_view to compare text.
 */
#pragma once

// Asset keys, object names and tags the screens share.
struct StringDefine {
    static constexpr const char* NewLine = "\n";
    static constexpr const char* End = "End";
    static constexpr const char* Tag_Carspot = "Carspot";
    static constexpr const char* Tag_Building = "Building";
    static constexpr const char* Tag_Car = "Car";
    static constexpr const char* Path_Light_UIPlay = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";
    static constexpr const char* Path_Light_UICarBox = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uicar_box.prefab";
    // The same as the file name in Path_Light_UIPlay without ".prefab"; change the two together.
    static constexpr const char* Name_Light_UIPlay = "light_uiplay";
    static constexpr const char* Name_Light_UICarBox = "light_uicar_box";
    static constexpr const char* Path_Scene_UICar = "Assets/ResourcesDynamic/Prefab/CarBox/Scene_UICar.prefab";
    static constexpr const char* Path_ParkingSlotArrow = "Assets/ResourcesDynamic/Prefab/Stages/ParkingSlotArrow.prefab";
    static constexpr const char* Path_Gold = "Assets/ResourcesDynamic/Prefab/SceneObjs/jinbi_01.prefab";
    static constexpr const char* Path_Atals = "Assets/ResourcesDynamic/GUIAtlas.spriteatlas";
    static constexpr const char* Path_Conf = "Assets/ResourcesDynamic/Conf/data.json";
    // This folder ends with a slash, while the folders below, such as Path_Car, do not: code that
    // appends a file name must add the separator for those.
    static constexpr const char* Path_Sound = "Assets/ResourcesDynamic/Sound/";
    static constexpr const char* Path_Car = "Assets/ResourcesDynamic/Prefab/Cars";
    static constexpr const char* Path_UI = "Assets/ResourcesDynamic/Panels";
    static constexpr const char* Path_Stage = "Assets/ResourcesDynamic/Prefab/Stages";
    static constexpr const char* Path_CarBox = "Assets/ResourcesDynamic/Prefab/CarBox";
    static constexpr const char* Path_Building = "Assets/ResourcesDynamic/Prefab/Slots";
    // A complete key inside the Path_Building folder, not a name to append to it.
    static constexpr const char* Path_PuTongBuildingSlot = "Assets/ResourcesDynamic/Prefab/Slots/SM_Prop_Crate_01_Top.prefab";
    static constexpr const char* Path_TeShuBuildingSlot =
        "Assets/ResourcesDynamic/Prefab/Slots/SM_Env_Port_Drydock_Small_Corner_01.prefab";
    static constexpr const char* Path_Scene = "Assets/ResourcesDynamic/Panels/ParkingMapScene.prefab";
};
