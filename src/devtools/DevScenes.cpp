/*
 * Opens a named development scene from its own bundle and turns it into something playable, with
 * columns of buttons for trying things out. Open builds the scene's template; the DevSceneSetup
 * component in it then sets the game type, loads a level if one is named, and runs Prepare.
 * Prepare's steps pass their results on through the scene tree, which each of them searches from
 * SceneRoot, and through `hitSkill_`. The buttons call the methods of the scene's TestAddAttr,
 * ShowAction and TestAnim components through handles.
 */
#include "devtools/DevScenes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/CardManager.h"
#include "combat/BaseSkill.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "devtools/ShowAction.h"
#include "devtools/TestAddAttr.h"
#include "devtools/TestAnim.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/assets/template.h"
#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"
#include "scene/BaseAI.h"
#include "scene/BaseTrap.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsStart.h"

namespace {

constexpr float kPanelWidth = 400;
// Used both as the distance from the screen's edge and as the gap between neighbouring panels.
constexpr float kPanelMargin = 24;
constexpr float kButtonHeight = 88;
constexpr float kButtonGap = 10;
// A full panel is 84 + 9 * (88 + 10) + 10 = 976 high and stands 24 above the bottom edge, so it
// reaches up to 1000. Raising this count or the button height makes the panels taller by the same
// sum.
constexpr std::size_t kButtonsPerPanel = 9;
constexpr float kTitleHeight = 84;

using Operation = std::pair<const char*, std::function<void()>>;

// The screen canvas the windows stand on; a canvas of the scene's own when the game built none.
engine::Object& ScreenCanvas(engine::Object& scene) {
    // The canvas may sit on the title's own object or on one further up, so the walk starts at the
    // title itself and takes the nearest.
    if (WindowsStart* title = WindowsStart::Instance) {
        for (engine::Object* at = &title->gameObject(); at; at = at->parent()) {
            if (at->GetComponent<engine::ui::Canvas>()) return *at;
        }
    }
    auto& canvas = scene.world().CreateObject("DevCanvas", &scene);
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    return canvas;
}

// Pairs each label with a call on the panel. The button may outlive the panel, so the closure
// holds a handle and does nothing once the panel is gone. The member pointer is copied in, because
// the list of calls no longer exists when the button is pressed.
template <class Panel>
std::vector<Operation> Bind(Panel& panel, std::initializer_list<std::pair<const char*, void (Panel::*)()>> calls) {
    std::vector<Operation> operations;
    engine::Handle<Panel> handle(&panel);
    for (const auto& [label, call] : calls) {
        operations.emplace_back(label, [handle, call = call] {
            if (Panel* live = handle.get()) (live->*call)();
        });
    }
    return operations;
}

}  // namespace

const std::vector<std::string>& DevSceneSetup::Names() {
    static const std::vector<std::string> names = {"arena", "cheats", "previews"};
    return names;
}

bool DevSceneSetup::Open(const std::string& name, std::string& error) {
    const auto& names = Names();
    // Checking the name first means an unknown one costs no bundle load and changes nothing on
    // screen.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        error = "there is no development scene called \"" + name + "\"";
        return false;
    }
    auto bundle = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress(kBundle), &error);
    // No message is set here because the loader was given `error` to fill in.
    if (!bundle) return false;
    // The scene is fetched by its bare name in the next step, so its bundle has to be mounted by
    // then.
    engine::Assets::Mount(bundle);
    const auto scene = engine::Assets::Get<engine::Template>(name);
    if (!scene) {
        error = "the development bundle holds no scene \"" + name + "\"";
        return false;
    }
    // The title gives way: the scene is all there is.
    if (WindowsStart* title = WindowsStart::Instance) title->gameObject().SetActive(false);
    if (!scene->Build()) {
        error = "the development scene \"" + name + "\" cannot be built";
        return false;
    }
    engine::Log::Info("Development scene [{0}] opened", name);
    return true;
}

void DevSceneSetup::Awake() {
    // Set in Awake so that the type is in place before Start loads a level or sets up units, which
    // happens later.
    if (DataManager* data = DataManager::Instance()) data->gameType = gameType;
}

void DevSceneSetup::Start() {
    GameSceneManager* scenes = GameSceneManager::Instance;
    // Without a level to load, or without a manager to load it, the scene is prepared at once on
    // its own.
    if (levelScene.empty() || !scenes) {
        Prepare();
        return;
    }
    // Loading ends later, and this component may be gone by then. The handle lets the callback
    // still close the loading window but skip the preparation.
    engine::Handle<DevSceneSetup> self(this);
    scenes->LoadScene(levelScene, [self](const SceneLoadOperation*) {
        if (WindowsLoading* loading = WindowsLoading::Instance) loading->Close();
        if (DevSceneSetup* live = self.get()) live->Prepare();
    });
}

// The order matters. Units are spawned first because the later steps find them by searching the
// scene. GiveRecords comes before StartUnits, which hands `hitSkill_` to the weapons. LinkPanels
// follows StartUnits, so the panels start with units that are initialised and in place. `ready_`
// is set last, when the buttons exist too.
void DevSceneSetup::Prepare() {
    SpawnUnits();
    GiveRecords();
    StartUnits();
    LinkPanels();
    BuildPanels();
    ready_ = true;
}

engine::Object& DevSceneSetup::SceneRoot() {
    // Climbs to the topmost object, so the searches cover the whole scene and not just the branch
    // this component sits in.
    engine::Object* root = &gameObject();
    while (root->parent())
        root = root->parent();
    return *root;
}

void DevSceneSetup::SpawnUnits() {
    for (const DevSceneUnit& unit : units) {
        const auto made = unit.templateName.Get();
        // Building under the scene root is what lets the later steps find the copy. A missing
        // template and a failed build end in the same message, and the remaining units are still
        // spawned.
        engine::Object* copy = made ? made->Build(&SceneRoot()) : nullptr;
        if (!copy) {
            engine::Log::Error("There is no unit template [{0}]", unit.templateName.name);
            continue;
        }
        copy->transform().SetPosition(unit.position);
        copy->transform().SetEulerAngles({0.0f, unit.yaw, 0.0f});
    }
}

// The panels act on the scene's own hero and enemy when the scene names none.
void DevSceneSetup::LinkPanels() {
    engine::Object& root = SceneRoot();
    NewCharacterController* hero = root.GetComponentInChildren<NewCharacterController>();
    EnemyCharacterController* enemy = root.GetComponentInChildren<EnemyCharacterController>();
    BaseEnemyAI* ai = root.GetComponentInChildren<BaseEnemyAI>();
    // Only empty handles are filled, so a player or AI chosen in the scene stays. Start is called
    // after that, so that the panel starts with its handles filled.
    for (ShowAction* panel : root.GetComponentsInChildren<ShowAction>()) {
        if (!panel->showActionData.baseAI && ai) panel->showActionData.baseAI = engine::Handle<engine::Component>(ai);
        if (!panel->showActionData.player && hero)
            panel->showActionData.player = engine::Handle<NewCharacterController>(hero);
        panel->Start();
    }
    for (TestAnim* panel : root.GetComponentsInChildren<TestAnim>()) {
        if (!panel->testData.player && hero) panel->testData.player = engine::Handle<NewCharacterController>(hero);
        if (!panel->testData.enemy && enemy) panel->testData.enemy = engine::Handle<EnemyCharacterController>(enemy);
        // The enemy stands only now: the place Reset position puts it back to is taken again.
        panel->Start();
        // The speed button slows or hastens the figure the panel previews.
        const engine::Component* previewed = panel->testData.showPlayer
                                                 ? static_cast<const engine::Component*>(panel->testData.player.get())
                                                 : static_cast<const engine::Component*>(panel->testData.enemy.get());
        // An animator set in the scene wins. Otherwise `showPlayer` picks the figure, and when
        // that figure is absent the panel's animator stays empty.
        if (!panel->animator && previewed) {
            panel->animator =
                engine::Handle<engine::Animator>(previewed->gameObject().GetComponent<engine::Animator>());
        }
    }
}

void DevSceneSetup::GiveRecords() {
    DataManager* data = DataManager::Instance();
    // `hitSkill_` stays null when the scene names no skill or there is no DataManager; the records
    // and weapons then keep the skill ids they came with.
    hitSkill_ = data && hitSkillId ? data->GetBaseSkillBySkillId(hitSkillId, 1, true) : nullptr;
    const auto& skill = hitSkill_;
    // The records' hits deal the scene's skill instance, known only now.
    auto motions =
        propMotions ? std::make_shared<ObjMoveVelocityData>(*propMotions) : std::make_shared<ObjMoveVelocityData>();
    // The ids are written into a copy, so the scene's own `propMotions` keeps its values.
    for (auto* records : {&motions->playerDatas, &motions->enemyDatas, &motions->itemDatas, &motions->skillDatas,
                          &motions->scenePropDatas}) {
        for (ObjMoveVelocitys& record : *records) {
            if (skill) record.hitSetting.skillUniqueId = skill->uniqueId;
        }
    }
    // The registry is changed only when the scene brings motions of its own; otherwise the empty
    // set made above would replace what it holds. The traps below get the set either way.
    if (PublicDataManager* registry = PublicDataManager::Instance; registry && propMotions)
        registry->objMoveVelocityData = motions;
    for (BaseTrap* trap : SceneRoot().GetComponentsInChildren<BaseTrap>(true)) {
        // Assigned before LoadHitSetting, so that call already runs with the new motions,
        // including the skill ids filled in above.
        trap->data = motions;
        trap->LoadHitSetting();
    }
    // One read-only copy is shared by the AIs that have no actions yet; an AI with its own keeps
    // them.
    const auto actions = std::make_shared<const ActionData>(enemyActions);
    for (BaseEnemyAI* ai : SceneRoot().GetComponentsInChildren<BaseEnemyAI>(true)) {
        if (!ai->actionData) ai->actionData = actions;
    }
}

void DevSceneSetup::StartUnits() {
    for (MyControllerMono* unit : SceneRoot().GetComponentsInChildren<MyControllerMono>(true)) {
        // Comes first because the rest of the loop registers the unit's colliders and uses its
        // `instanceID`.
        unit->InitUnit();
        // The unit's hurt and shield colliders tell the scene's weapons, traps and scans whom they touch, and
        // its body blocker tells the other units' motors whose body they meet.
        for (engine::Collider* collider : unit->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
            if (collider->gameObject().CompareTag(Constant::Tag_Hit) ||
                collider->gameObject().CompareTag(Constant::Tag_Shield) ||
                collider->gameObject().layer() == Constant::Get().ILayer_Collider)
                PublicDataManager::AddColliderMono(collider, unit);
        }
        // Only the first weapon found on a unit gets the skill's id.
        if (auto* weapon = unit->gameObject().GetComponentInChildren<WeaponTrigger>(true); weapon && hitSkill_)
            weapon->hitSetting.skillUniqueId = hitSkill_->uniqueId;
        // What follows is for the hero alone; other units are finished here.
        if (!dynamic_cast<NewCharacterController*>(unit)) continue;
        PublicDataManager::SetPlayer(unit->instanceID);
        // On a level's grid the hero is the battle's selected unit, with its deck and piles.
        if (!SqGrid::Instance()) continue;
        // The footprint's cell and the position in the world are both set from `heroCell`, so the
        // grid and the figure agree on where the hero stands. SetDir follows once both are in
        // place.
        if (auto* footprint = unit->unitPathFinding.get()) {
            footprint->SetPositions({heroCell});
            unit->SetPosition(SqGrid::GetPhyPosition(heroCell.x, heroCell.y));
            footprint->SetDir();
        }
        // Has to run before the check below, which looks at whether this call left the hero with a
        // hand.
        CardManager::CreateByUnitId(unit->instanceID);
        // Without a run there is no deck to deal from: the panels start the hero with empty piles.
        if (CardManager* cards = CardManager::Instance; cards && !CardManager::GetHandCards(unit->instanceID)) {
            // A missing hand is taken to mean that the other piles are missing as well, so all
            // seven get an empty one under the hero's id.
            for (auto* piles :
                 {&cards->unitDeckDic, &cards->unitDrawPileDic, &cards->unitHandCardDic, &cards->unitDiscardPileDic,
                  &cards->unitAshesPileDic, &cards->unitCardGrave, &cards->unitStagingDic}) {
                CardManager::AddPile(*piles, unit->instanceID, {});
            }
        }
        if (SelectUnitManager* selection = SelectUnitManager::Instance())
            selection->selectInstanceID = unit->instanceID;
    }
}

// Builds one titled panel at the screen's bottom right and returns the object its buttons go into.
// `column` counts from the right edge leftwards, and `buttons` only sets the height; the caller
// adds the buttons itself.
engine::Object& DevSceneSetup::PanelColumn(const std::string& title, int column, std::size_t buttons) {
    using namespace engine::ui;
    using namespace engine::ui::build;
    engine::Object& canvas = ScreenCanvas(gameObject());
    // Each column moves 400 + 24 further left: column 0 is at -24, column 1 at -448, column 2 at
    // -872.
    const float x = -kPanelMargin - column * (kPanelWidth + kPanelMargin);
    engine::Handle<engine::Object> list;
    // Two buttons give 84 + 2 * 98 + 10 = 290.
    const float height = kTitleHeight + static_cast<float>(buttons) * (kButtonHeight + kButtonGap) + kButtonGap;
    Panel()
        .Name(title)
        .Anchor({1, 0})
        .At(x, kPanelMargin)
        .Size(kPanelWidth, height)
        .Children(Label(title, TextRole::Heading).Anchor({0.5f, 0}).At(0, 12).Size(kPanelWidth - 24, 64),
                  Column(kButtonGap, Padding::All(12)).Bind(list).Fill({12, kTitleHeight, 12, 12}))
        .Build(canvas);
    // The handle is filled while the panel is built. Should it be empty, the buttons go straight
    // onto the canvas, so the caller gets a usable object in both cases.
    return list ? *list : canvas;
}

void DevSceneSetup::BuildPanels() {
    using namespace engine::ui::build;
    // Shared by the three loops below, so every new panel takes the next free column whichever
    // component it belongs to.
    int column = 0;
    // A panel holds as many buttons as fit the screen's height; the rest go to the next panel on its left.
    const auto lay = [&](const std::string& title, const std::vector<Operation>& operations) {
        // The 20 cheats split into 9, 9 and 2 and take three columns under the same title. An
        // empty list makes no panel.
        for (std::size_t first = 0; first < operations.size(); first += kButtonsPerPanel) {
            const std::size_t last = std::min(operations.size(), first + kButtonsPerPanel);
            engine::Object& list = PanelColumn(title, column++, last - first);
            for (std::size_t i = first; i < last; ++i)
                Button(operations[i].first, operations[i].second).Height(kButtonHeight).Build(list);
        }
    };
    // A scene shows the buttons only for the components it holds, and a second component of the
    // same kind gets panels of its own.
    for (TestAddAttr* panel : SceneRoot().GetComponentsInChildren<TestAddAttr>()) {
        lay("Cheats", Bind(*panel, {{"Set game time", &TestAddAttr::SetGameTime},
                                    {"Query attribute", &TestAddAttr::QueryMonoAttrValue},
                                    {"Set attributes", &TestAddAttr::SetMonoAttrValue},
                                    {"Add buffs", &TestAddAttr::AddBuffs},
                                    {"Buff stacks", &TestAddAttr::QueryBuffStack},
                                    {"Add card", &TestAddAttr::AddCard},
                                    {"Enemy attack", &TestAddAttr::EnemyAttack},
                                    {"Buff uses", &TestAddAttr::CheckBuffUsed},
                                    {"Clean buffs", &TestAddAttr::CleanBuff},
                                    {"Battle statistic", &TestAddAttr::GetDataInBattle},
                                    {"Map event", &TestAddAttr::TestMapEvent},
                                    {"Store", &TestAddAttr::OpenStore},
                                    {"Campfire", &TestAddAttr::OpenCampfire},
                                    {"Card texts", &TestAddAttr::ParseText4Card},
                                    {"Start battle", &TestAddAttr::StartBattle},
                                    {"End battle", &TestAddAttr::EndBattle},
                                    {"Facing", &TestAddAttr::Test},
                                    {"Check data", &TestAddAttr::Test2},
                                    {"Trap scene", &TestAddAttr::TestTrap},
                                    {"Next trap", &TestAddAttr::TestTrapNext}}));
    }
    // These nine buttons exactly fill one panel; a tenth would open a second column and push the
    // preview panel further left.
    for (ShowAction* panel : SceneRoot().GetComponentsInChildren<ShowAction>()) {
        lay("Actions", Bind(*panel, {{"Show action", &ShowAction::ShowAactionAnim},
                                     {"Next action", &ShowAction::NextAction},
                                     {"Hit", &ShowAction::FlyHit},
                                     {"Fire", &ShowAction::Fire},
                                     {"Reset position", &ShowAction::RestPosition},
                                     {"Time scale", &ShowAction::SetTimeScale},
                                     {"Maths", &ShowAction::TestMathf},
                                     {"Maths 2", &ShowAction::TestMathf2},
                                     {"Ray", &ShowAction::TestRay}}));
    }
    // With eight buttons there is room for one more before a second column is needed.
    for (TestAnim* panel : SceneRoot().GetComponentsInChildren<TestAnim>()) {
        lay("Preview", Bind(*panel, {{"Show action", &TestAnim::ShowAactionAnim},
                                     {"To rest", &TestAnim::ToIdle},
                                     {"Reset position", &TestAnim::RestPosition},
                                     {"Animation speed", &TestAnim::SetSpeed},
                                     {"Write use data", &TestAnim::LoadUseData},
                                     {"List ways", &TestAnim::CheckData},
                                     {"Find path", &TestAnim::TestFindPath},
                                     {"Line", &TestAnim::SetLine}}));
    }
}
