/*
 * Shows a long list through a few row objects. SetData drops the old rows, returns to the top,
 * sizes the content and builds the first rows; after that OnScroll shifts the window of indices.
 * itemList stays in index order, so its front is always the topmost row, and both loops in
 * OnScroll rely on that.
 */
#include "ui/widgets/SuperScrollView.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/widgets/UITools.h"

using namespace engine;

void SuperScrollView::Awake()
{
    if (GameObject* row = item.Get()) row->SetActive(false);
    mScrollRect = GetComponent<ScrollRect>();
    if (ScrollRect* scroll = mScrollRect.Get()) {
        mContentRect = scroll->content;
        // Captures a Ref and tests it on each event, because the scroll rect may still raise
        // events when this widget is gone.
        scroll->onValueChanged.AddListener([ref = Ref<SuperScrollView>(this)](Vector2) {
            if (SuperScrollView* self = ref.Get()) self->OnScroll();
        });
    }
}

void SuperScrollView::Place(GameObject& row, int index)
{
    if (auto* rt = dynamic_cast<RectTransform*>(row.GetTransform())) {
        // Rows run downward from the top: with itemHeight 80, index 3 sits at y -240.
        rt->SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(index)});
    }
}

void SuperScrollView::Fill(GameObject& row, int index)
{
    row.SetName(std::to_string(index));
    if (callFunc) callFunc(&row, index);
}

void SuperScrollView::SetData(int count)
{
    // New data replaces the rows of the old from the top of the list.
    for (const auto& row : itemList) {
        if (GameObject* go = row.Get()) {
            go->SetActive(false);
            Destroy(go);
        }
    }
    itemList.clear();
    currentItemCount = 0;
    firstIndex = 0;
    lastIndex = 0;
    if (RectTransform* content = mContentRect.Get()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    }
    datasNum = count;
    SetScroller();
}

void SuperScrollView::SetScroller()
{
    RectTransform* content = mContentRect.Get();
    if (!content) return;
    // Sized for all the data, not just the rows that exist: 100 entries of height 80 make it 8000
    // high.
    content->SetSizeDelta({content->SizeDelta().x, itemHeight * static_cast<float>(datasNum)});
    CreateRows();
}

void SuperScrollView::CreateRows()
{
    RectTransform* content = mContentRect.Get();
    // With maxItemCount 5, 100 entries give 6 rows and 3 entries give 3; a negative count gives
    // none.
    const int rows = std::max(0, std::min(datasNum, maxItemCount + 1));
    for (int index = 0; index < rows; ++index) {
        GameObject* row = UITools::newobject(item.Get());
        if (!row) return;
        row->GetTransform()->SetParent(content, true);
        row->SetActive(true);
        Fill(*row, index);
        row->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* rt = dynamic_cast<RectTransform*>(row->GetTransform())) {
            // Place counts y from the content's top edge, which holds only with the pivot and
            // anchors at the top.
            rt->SetPivot({0.5f, 1.0f});
            rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        }
        Place(*row, currentItemCount);
        currentItemCount += 1;
        lastIndex = index;
        itemList.push_back(row);
    }
}

void SuperScrollView::OnScroll()
{
    RectTransform* content = mContentRect.Get();
    // Without rows there is nothing to move (and the loops below would never end).
    if (!content || itemList.empty()) return;
    // With 100 entries of height 80 and rows 0 to 5, a y of 170 passes 80 and 160, so two rows go
    // to the end and the window becomes 2 to 7.
    while (content->AnchoredPosition().y > itemHeight * static_cast<float>(firstIndex + 1) && lastIndex + 1 != datasNum) {
        Ref<GameObject> row = itemList.front();
        itemList.erase(itemList.begin());
        itemList.push_back(row);
        ++firstIndex;
        ++lastIndex;
        if (GameObject* go = row.Get()) {
            Place(*go, lastIndex);
            Fill(*go, lastIndex);
        }
    }
    // At a y exactly on a row boundary neither loop moves anything, so the two cannot undo each
    // other.
    while (firstIndex != 0 && content->AnchoredPosition().y < itemHeight * static_cast<float>(firstIndex)) {
        Ref<GameObject> row = itemList.back();
        itemList.pop_back();
        itemList.insert(itemList.begin(), row);
        --firstIndex;
        --lastIndex;
        if (GameObject* go = row.Get()) {
            Place(*go, firstIndex);
            Fill(*go, firstIndex);
        }
    }
}
