#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// Fills a row object with the data of one index.
using SuperItemDelegate = std::function<void(engine::GameObject* row, int index)>;

// A recycling vertical list: at most maxItemCount + 1 row objects, laid out from the top
// (row i at (0, -i x itemHeight)); scrolling moves rows from one end to the other and
// refills them, so firstIndex..lastIndex is the window of data indices bound.
class SuperScrollView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::RectTransform> mContentRect;
    engine::Ref<engine::GameObject> item;  // the row template
    float itemHeight = 0.0f;
    int maxItemCount = 0;
    int datasNum = 0;
    int currentItemCount = 0;
    int firstIndex = 0;
    int lastIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> itemList;
    SuperItemDelegate callFunc;

    void SetData(int count);
    void SetScroller();

    void Awake() override;

private:
    void CreateRows();
    void OnScroll();
    void Place(engine::GameObject& row, int index);
    void Fill(engine::GameObject& row, int index);
};
