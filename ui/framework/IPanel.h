#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/framework/AwardRecord.h"
#include "ui/framework/MaskType.h"

class GameApplication;

// A screen as the panel manager sees it; the screen's controller component implements it.
class IPanel {
public:
    virtual ~IPanel() = default;
    virtual engine::GameObject* gameObject() const = 0;
    virtual bool FullScene() const = 0;
    virtual MaskType ShowMask() const = 0;
    virtual std::string UIname() const = 0;
    // Called once, just before the panel's object is destroyed.
    virtual void OnHide() = 0;
};

// A panel typed by its show data; OnShow runs once, right after the panel is registered.
template <typename T>
class IPanelT : public virtual IPanel {
public:
    using ShowData = T;
    virtual void OnShow(GameApplication* game, std::shared_ptr<T> data) = 0;
};

// The marker whose world pose the main camera copies while its panel is the camera panel.
class CameraPlaceHolder : public engine::Component {};

class IPanelNeedCamera : public virtual IPanel {
public:
    virtual CameraPlaceHolder* GetCameraPlaceHolder() const = 0;
};

// A panel with money counters that the award display flies coins to.
class IPanelMoneyTarget : public virtual IPanel {
public:
    // True and the world position of the counter of that item; false and zero otherwise.
    virtual bool GetPosition(int itemId, engine::Vector3& position) = 0;
    virtual void ApplyAward(const GDAward& award) = 0;
};

// The common part of every controller: the root object is its own object.
template <typename T>
class PanelController : public engine::Component, public IPanelT<T> {
public:
    engine::GameObject* gameObject() const override { return GetGameObject(); }
    void OnHide() override {}
};
