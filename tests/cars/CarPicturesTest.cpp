// The live car and box pictures: one stage per row, reused, lit for a tenth of a second
// after each request, and textures that live only as long as what shows them.

#include "tests/cars/CarGameFixture.h"

#include "cars/RenderModelController.h"
#include "cars/RenderModelItem.h"
#include "cars/UICarItem.h"
#include "cars/UICarModelItem.h"
#include "cars/main_carView.h"
#include "ui/widgets/IUICarItem.h"
#include "data/config/CarBoxDataProvider.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "engine/ScopedLogCapture.h"
#include "engine/assets/Sprite.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/CarController.h"

namespace cars_test {
namespace {

// Requests live pictures of cars and boxes from the game's RenderModelController and follows the
// stages and textures behind them, first directly and then through the cards that show them. A
// stage is kept and reused for its row, while each car request yields a new texture. Time matters:
// a stage stays lit for a tenth of a second after the latest request and drops its texture when it
// goes dark. The tests step exact numbers of frames to land on either side of that limit, and use
// weak pointers to see when a texture is gone. The card tests build their widgets by hand under
// the canvas.
class CarPicturesTest : public CarGameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(started);
        pictures = RenderModelController::Find(game);
        ASSERT_NE(pictures, nullptr);
    }
    std::shared_ptr<Cars> Car(int32_t id) const { return CarDataProvider::GetInstance().GetDataById(id); }
    // Looks among the car stages only, since boxes are kept in boxItems. Null means that no stage
    // has been made for the car yet.
    engine::GameObject* StageOf(int32_t id) const
    {
        const auto it = pictures->items.find(id);
        return it == pictures->items.end() ? nullptr : it->second.Get();
    }

    RenderModelController* pictures = nullptr;
};

TEST_F(CarPicturesTest, StagesLieThirtyApartWhateverTheirIdsAndAreMadeOnce)
{
    // One model is loaded into the cache and the other is erased from it, so both cases hold
    // whatever the main menu happened to load earlier.
    ASSERT_TRUE(Cache(Car(1003)->PrefabUrl()));
    game->assetsManager->cache.erase(Car(1005)->PrefabUrl());  // a model not cached
    auto box = CarBoxDataProvider::GetInstance().GetDataByLv(1);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(pictures->LoadTex(game, 256, 100, Car(1003)), nullptr);
    EXPECT_NE(pictures->LoadTex(game, 256, 100, box), nullptr);
    EXPECT_NE(pictures->LoadTex(game, 256, 100, Car(1005)), nullptr);
    ASSERT_EQ(pictures->StageCount(), 3u);
    // Positions follow the order of the requests: the first stage is at 0, the second at 30 and
    // the third at 60. Cars and boxes share the one sequence, so the box between the two cars
    // takes 30.
    EXPECT_FLOAT_EQ(StageOf(1003)->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(pictures->boxItems.at(1)->GetTransform()->LocalPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(StageOf(1005)->GetTransform()->LocalPosition().x, 60.0f);
    EXPECT_EQ(StageOf(1003)->Name(), "1003");

    // The car stands on its stage at rest, with its driving switched off, under its own pose.
    auto* stage = StageOf(1003)->GetComponent<RenderModelItem>();
    engine::Transform* model = stage->carParent->GetTransform()->Find("1003");
    ASSERT_NE(model, nullptr);
    auto* driving = model->GetGameObject()->GetComponent<CarController>();
    ASSERT_NE(driving, nullptr);
    EXPECT_FALSE(driving->Enabled());
    const auto& camPos = Car(1003)->CamPos;
    EXPECT_FLOAT_EQ(stage->camera->GetGameObject()->GetTransform()->LocalPosition().y, camPos[1]);
    // A car whose model is not cached still gets its stage, only empty.
    EXPECT_EQ(StageOf(1005)->GetComponent<RenderModelItem>()->carParent->GetTransform()->ChildCount(), 0u);

    // Asking again makes no new stage or model.
    pictures->LoadTex(game, 256, 100, Car(1003));
    EXPECT_EQ(pictures->StageCount(), 3u);
    // A count of one shows that the second request reused the model and did not add another beside
    // it.
    EXPECT_EQ(stage->carParent->GetTransform()->ChildCount(), 1u);
}

TEST_F(CarPicturesTest, EveryRequestGetsItsOwnSquareTextureAndRestartsTheHide)
{
    auto first = pictures->LoadTex(game, 300, 120, Car(1002));
    ASSERT_NE(first, nullptr);
    // The request was 300 by 120, and the texture is square at 300.
    EXPECT_EQ(first->Width(), 300);
    EXPECT_EQ(first->Height(), 300);
    EXPECT_EQ(first->Depth(), RenderModelItem::TextureDepth);
    engine::GameObject* stage = StageOf(1002);
    Frames(3);  // 0.05 s
    auto second = pictures->LoadTex(game, 300, 120, Car(1002));
    EXPECT_NE(first, second);
    // Seven frames after the first request its tenth of a second is over, so the stage can still
    // be lit only because the second request restarted the time.
    Frames(4);  // 0.117 s after the first, 0.067 s after the second
    EXPECT_TRUE(stage->ActiveSelf());
    EXPECT_EQ(stage->GetComponent<RenderModelItem>()->camera->targetTexture, second);
    // Now eight frames, about 0.133 s, have passed since the second request, so the stage must be
    // dark.
    Frames(4);
    EXPECT_FALSE(stage->ActiveSelf());
    // A dark stage holds no texture.
    EXPECT_EQ(stage->GetComponent<RenderModelItem>()->camera->targetTexture, nullptr);
}

TEST_F(CarPicturesTest, ACachedBoxRendersAtFourHundredAndBoxesNeverTakeACarsStage)
{
    // Box 1 and car 1 would share one key in a single map.
    auto box = CarBoxDataProvider::GetInstance().GetDataByLv(1);
    auto firstBox = pictures->LoadTex(game, 128, 128, box);
    EXPECT_EQ(firstBox->Width(), 128);
    auto again = pictures->LoadTex(game, 128, 128, box);
    // The first request for the box gave the 128 asked for. The repeated one gives 400, although
    // the arguments are the same.
    EXPECT_EQ(again->Width(), 400);
    EXPECT_EQ(again->Height(), 400);
    // A copy is changed, not the shared configuration row, which other code goes on reading. Only
    // the id differs, so that it collides with box 1.
    auto car = std::make_shared<Cars>(*Car(1001));
    car->Id = 1;
    pictures->LoadTex(game, 128, 128, car);
    ASSERT_NE(StageOf(1), nullptr);
    EXPECT_NE(StageOf(1), pictures->boxItems.at(1).Get());
    // StageCount covers both maps, so one car and one box make two.
    EXPECT_EQ(pictures->StageCount(), 2u);
}

TEST_F(CarPicturesTest, ACardReleasesThePictureItReplacedAndNeverShowsItsLevel)
{
    auto* card = engine::GameObject::Create("Card", canvas->GetTransform())->AddComponent<UICarItem>();
    auto* image = engine::GameObject::Create("tex", card->GetGameObject()->GetTransform())->AddComponent<engine::RawImage>();
    image->GetGameObject()->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 150});
    card->rawImage = image;
    card->labName = engine::GameObject::Create("name", card->GetGameObject()->GetTransform())->AddComponent<engine::Text>();
    card->labLv = engine::GameObject::Create("lv", card->GetGameObject()->GetTransform())->AddComponent<engine::Text>();

    // Weak pointers leave the lifetimes alone, so expired() tells whether the card, its image or a
    // stage still holds a texture.
    std::vector<std::weak_ptr<engine::RenderTexture>> made;
    for (int lv : {1, 7, 30}) {
        // This strong reference keeps the replaced texture object alive through the pass, so it
        // can still be asked whether SetData released it. It is null in the first pass.
        auto previous = std::dynamic_pointer_cast<engine::RenderTexture>(image->texture);
        card->SetData(game, Car(1002), lv);
        made.push_back(std::dynamic_pointer_cast<engine::RenderTexture>(image->texture));
        ASSERT_FALSE(made.back().expired());
        EXPECT_EQ(made.back().lock()->Width(), 200);
        if (previous) {
            EXPECT_FALSE(previous->IsCreated());
        }
        // The level text is written, as in [Lv.7] for level 7, but its object stays inactive.
        EXPECT_FALSE(Shown(card->labLv.Get()));
        EXPECT_EQ(card->labLv->text(), "[Lv." + std::to_string(lv) + "]");
        // Eight frames take the stage past its tenth of a second, so it lets go of the texture and
        // the image is left as the holder. Without them the stage could keep a texture alive and
        // upset the expiry checks below.
        Frames(8);
    }
    EXPECT_EQ(card->labName->text(), Car(1002)->GetName());
    // Only the picture on screen is alive.
    EXPECT_TRUE(made[0].expired());
    EXPECT_TRUE(made[1].expired());
    EXPECT_FALSE(made[2].expired());
    // And it goes with its raw image.
    engine::DestroyImmediate(card->GetGameObject());
    EXPECT_TRUE(made[2].expired());
}

// A car whose template the configuration lacks: both cards show it as unknown (no name,
// no picture, not the car they showed before) and the log names it; nothing throws.
TEST_F(CarPicturesTest, ACarWithoutAConfigurationRowShowsAsUnknownOnBothCards)
{
    auto* card = engine::GameObject::Create("Card", canvas->GetTransform())->AddComponent<UICarItem>();
    auto* image = engine::GameObject::Create("tex", card->GetGameObject()->GetTransform())->AddComponent<engine::RawImage>();
    image->GetGameObject()->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 150});
    card->rawImage = image;
    card->labName = engine::GameObject::Create("name", card->GetGameObject()->GetTransform())->AddComponent<engine::Text>();
    auto* spriteCard = engine::GameObject::Create("SpriteCard", canvas->GetTransform())->AddComponent<IUICarItem>();
    spriteCard->tex = engine::GameObject::Create("tex", spriteCard->GetGameObject()->GetTransform())->AddComponent<engine::Image>();
    spriteCard->labName =
        engine::GameObject::Create("name", spriteCard->GetGameObject()->GetTransform())->AddComponent<engine::Text>();

    // Both cards first show a car that has a row. Otherwise empty labels and pictures afterwards
    // would not prove that the old contents were cleared.
    auto known = std::make_shared<GDCar>();
    known->Id = "known";
    known->TemplateId = 1002;
    card->SetData(game, known);
    spriteCard->SetData(known);
    std::weak_ptr<engine::RenderTexture> picture = std::dynamic_pointer_cast<engine::RenderTexture>(image->texture);
    ASSERT_FALSE(picture.expired());
    if (!spriteCard->tex->sprite) {
        // The icon the card showed before, whether or not this fixture's atlas holds it.
        spriteCard->tex->sprite = std::make_shared<engine::Sprite>(Car(1002)->Icon, glm::vec2(64, 48));
    }

    auto unknown = std::make_shared<GDCar>();
    unknown->Id = "stray";
    unknown->TemplateId = 987654;
    // The capture starts just before the two calls under test, so earlier log lines are not
    // counted.
    engine::ScopedLogCapture log;
    EXPECT_NO_THROW(card->SetData(game, unknown));
    EXPECT_NO_THROW(spriteCard->SetData(unknown));
    EXPECT_EQ(card->labName->text(), "");
    EXPECT_FALSE(image->texture);
    // The stage may still hold the texture while it is lit. If so, the texture must at least be
    // released already, and the frames at the end let the stage drop it too.
    if (auto held = picture.lock()) {
        EXPECT_FALSE(held->IsCreated()) << "the picture of the car shown before is let go";
    }
    EXPECT_EQ(spriteCard->labName->text(), "");
    EXPECT_FALSE(spriteCard->tex->sprite);
    int logged = 0;
    for (const auto& line : log.Lines()) {
        // A line counts only if it names both the car's id and its template id. The expected total
        // of two is one line from each card.
        logged += line.text.find("stray") != std::string::npos && line.text.find("987654") != std::string::npos;
    }
    EXPECT_EQ(logged, 2);
    Frames(8);
    EXPECT_TRUE(picture.expired());
}

TEST_F(CarPicturesTest, TheSpriteCardShowsNameIconAndTheFixedRate)
{
    // The whole child tree is built before the card component is added, and the children carry the
    // same names as the _view fields read below.
    auto* root = engine::GameObject::Create("main_car", canvas->GetTransform());
    for (const char* path : {"bg", "name", "star", "slider", "car", "lv", "progress", "progress_add"}) {
        engine::GameObject::Create(path, root->GetTransform())->AddComponent<engine::RectTransform>();
    }
    root->GetTransform()->Find("name")->GetGameObject()->AddComponent<engine::Text>();
    root->GetTransform()->Find("lv")->GetGameObject()->AddComponent<engine::Text>();
    root->GetTransform()->Find("progress")->GetGameObject()->AddComponent<engine::Text>();
    root->GetTransform()->Find("progress_add")->GetGameObject()->AddComponent<engine::Text>();
    root->GetTransform()->Find("car")->GetGameObject()->AddComponent<engine::Image>();
    auto* card = root->AddComponent<UICarModelItem>();
    auto car = std::make_shared<GDCar>();
    car->TemplateId = 1002;
    card->SetData(car);
    EXPECT_EQ(card->_view->name->text(), Car(1002)->GetName());
    // The car has nothing but a template id, yet the card reads 10%: the rate is fixed and not
    // worked out from the car.
    EXPECT_EQ(card->_view->progress->text(), "10%");
    EXPECT_EQ(card->_view->progress_add->text(), "");
    EXPECT_FALSE(Shown(card->_view->lv.Get()));
}

}  // namespace
}  // namespace cars_test
