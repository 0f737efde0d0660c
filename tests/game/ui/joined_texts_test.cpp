// Texts that the code puts together from a translated word and a number, as they read in several languages.
#include "engine/canvas/text.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/canvas/text/utf8.h"
#include "engine/canvas/text3d.h"
#include "engine/scene/scene.h"
#include "game/battle/boats/BuildingSign.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/data/Saved.h"
#include "game/data/battle/TowerDataManager.h"
#include "game/data/features/PetDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/drops/PropsToDropMove.h"
#include "game/panels/battle/UITower.h"
#include "game/panels/buildings/UIMainCity.h"
#include "game/panels/props/UIProp.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/guide/RoadBuildings.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"
#include "support/game_test.h"

#include <map>
#include <regex>

namespace game {
namespace {

/// Whether every coloured digit of a laid-out text stands on one line with the next character that shows, so that
/// "2 min" or "50 %" never parts at the line's end.
bool NumbersKeepToTheirWords(const std::string& text, const TextLayout& layout) {
    // Glyphs are numbered by the characters that remain once the colour tags are gone, so the tags
    // must go before the two can be matched.
    static const std::regex markup("<color=#[0-9A-Fa-f]+>|</color>");
    const std::u32string plain = utf8::decode(std::regex_replace(text, markup, ""));
    // Ordered by character, whatever order the glyphs were laid out in. If several glyphs belong
    // to one character, the first is kept.
    std::map<std::size_t, const PlacedGlyph*> shown;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Both kinds of space are left out, so the neighbour of the 2 in "2 min" is the m. A glyph
        // whose index lies past the text is skipped as well.
        if (glyph.character < plain.size() && plain[glyph.character] != U' ' && plain[glyph.character] != U'\u00A0')
            shown.try_emplace(glyph.character, &glyph);
    }
    // The last character has no neighbour and passes, as does a text with nothing to show.
    for (auto it = shown.begin(); it != shown.end() && std::next(it) != shown.end(); ++it) {
        const PlacedGlyph& glyph = *it->second;
        const bool is_number = glyph.color && plain[it->first] >= U'0' && plain[it->first] <= U'9';
        // Glyphs on one line may differ a little in height. More than half the font size, 15 for a
        // size of 30, counts as another line.
        if (is_number && std::abs(std::next(it)->second->position.y - glyph.position.y) > layout.size / 2) return false;
    }
    return true;
}

/// The first world with the house at level 1, the dock's sign, and the healer's site locked until level 3.
class JoinedTexts : public GameTest {
protected:
    JoinedTexts() {
        // The saved values are written before boot, so that the game starts from them. The pet is
        // added only once the map exists and the loading screen is gone.
        SavedInt("FirstEnterGame").Set(1);
        SavedInt("Buildings_Fight").Set(1);
        for (const char* tile : {"1186", "1206"}) SavedInt(std::string(tile) + "_IsUnLock").Set(1);
        MainCityDataManager::SetHome_newhead(false);
        MainCityDataManager::SetMainCityData_LV(1);
        boot();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(wait_until([] { return CreateMap::Instance && !UILoading::I().isShow(); }));
        PetDataManager::Instance().OnAddPet("pet_01", 1, 0);
    }

    static std::string PetLevel() { return PetDataManager::Instance().OnPetLv("pet_01"); }

    // The panel takes its text from a pickup, so one is fetched from the pool and started before
    // it is handed over. The label can be read straight afterwards.
    std::string PropTime() {
        const Vec3 far_off{30, 2, 0};
        const auto pickup = ObjPool::Instance().OnAnd(far_off, UIProp::超级稿)->add<PropsToDropMove>();
        pickup->onStart(UIProp::超级稿, far_off, far_off, false);
        UIProp::I().OnUpdatedParameter(pickup);
        return UIProp::I().mono()->Find<Text>("大弹窗弹窗界面")->text();
    }

    std::string HealersRequirement() {
        for (const Ref<RoadBuildings>& site : find_all<RoadBuildings>()) {
            if (site->Nasme != "doctor") continue;
            // Makes the site write its requirement again in the current language; the text is read
            // after a short wait.
            site->OnSend();
            wait(0.3f);
            return site->object().at("UnbuildModel/Pile/Locked/Requirement")->require<Text3D>()->text();
        }
        // Fails without stopping, since a function that returns a value cannot use the fatal form.
        // The blank result then fails the comparison too.
        ADD_FAILURE() << "the healer's site is not on the island";
        return {};
    }

    static std::string SignsLevel() {
        const Ref<BuildingSignHome> sign = find_all<BuildingSignHome>().at(0);
        // Writes the level anew, as the sign may still show the previous language.
        sign->InitLevel();
        return sign->object().at("Board/Sign/Canvas/Level")->require<Text>()->text();
    }

    std::string TowersHealth() {
        const Ref<Object> made = instantiate(std::string("map/") + BuildingTower::BuildName);
        made->set_position({100, 2, 100});
        // The map point has to be set before the first step runs the tower's code.
        made->require<BuildingTower>()->mapPoint = std::make_shared<MapPoint>("9_9");
        step();
        // The panel is given its tower before it opens, and the wait lets it finish opening.
        UITower::I().OnBuildingMine(made->require<BuildingTower>());
        UITower::I().Show();
        wait(0.6f);
        // Kept as a copy, because the panel closes and the tower is destroyed before the function
        // returns.
        const std::string health = UITower::I().mono()->FindAll<Text>("说明").at(0)->text();
        UITower::I().Hide();
        made->destroy();
        // Lets the panel close and the tower disappear, so that the next language starts from the
        // same scene.
        wait(0.6f);
        return health;
    }
};

TEST_F(JoinedTexts, AWordAndItsNumberStandOneSpaceApartWhereTheLanguageSpacesThem) {
    // Taken from the tower table and formatted like the HUD's amounts, so a change of balance does
    // not break the test. The number reads the same in each language, hence the tower column below
    // holds only the word and its space.
    const std::string health = UIOre::OnValue(TowerDataManager::Instance().MiningArray.at(1).hplong);
    // The space depends on the text as well as the language: Japanese writes "レベル 1" with one, but
    // "+1分" and the sign's "ステージ1" without. The word may differ too, as German has "Stufe" for the
    // pet and "Level" on the sign. In 1/3 the house's level comes first, then the level the site
    // needs.
    const struct {
        const char *language, *pet, *prop, *requirement, *sign, *tower;
    } cases[] = {
        {"English", "Level 1", "+1 min", "Lv. 1/3", "Level <color=#FFFD5B>1</color>", "HP "},
        {"French", "Niveau 1", "+1 min", "Niv. 1/3", "Niveau <color=#FFFD5B>1</color>", "PV "},
        {"German", "Stufe 1", "+1 Min.", "Stufe 1/3", "Level <color=#FFFD5B>1</color>", "LP "},
        {"Russian", "Уровень 1", "+1 мин", "Ур. 1/3", "Уровень <color=#FFFD5B>1</color>", "ОЗ "},
        {"Vietnamese", "Cấp 1", "+1 phút", "Cấp 1/3", "Màn <color=#FFFD5B>1</color>", "Máu "},
        {"Japanese", "レベル 1", "+1分", "Lv. 1/3", "ステージ<color=#FFFD5B>1</color>", "HP "},
        {"ChineseSimplified", "等级 1", "+1分钟", "等级 1/3", "关卡<color=#FFFD5B>1</color>", "生命 "},
    };
    for (const auto& expected : cases) {
        // Only the language changes between rounds. The scene stays, so each helper has to make
        // its object write the text again.
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), expected.language);
        EXPECT_EQ(PetLevel(), expected.pet) << expected.language;
        EXPECT_EQ(PropTime(), expected.prop) << expected.language;
        EXPECT_EQ(HealersRequirement(), expected.requirement) << expected.language;
        EXPECT_EQ(SignsLevel(), expected.sign) << expected.language;
        EXPECT_EQ(TowersHealth(), expected.tower + health) << expected.language;
    }
}

TEST_F(JoinedTexts, EveryTimedPropPutsItsMinutesAsTheOthersDo) {
    const auto minutes = [](int kind) {
        const std::string text = PropsToDropDataManager::Instance().OnDescribe(kind);
        // Drops the words before the first coloured part and keeps the rest to the end. A text
        // without colour makes substr throw, which fails the test.
        return text.substr(text.find("<color="));
    };
    // The pickaxe's colour covers number and unit together, while the double ore's ends after the
    // number. That leaves its unit, and in Japanese and Korean the rest of the sentence, behind
    // the closing tag.
    const struct {
        const char *language, *pickaxe, *double_ore;
    } cases[] = {
        {"English", "<color=#FCCA3E>1 min</color>", "<color=#FCCA3E>2</color> min"},
        {"Russian", "<color=#FCCA3E>1 мин</color>", "<color=#FCCA3E>2</color> мин"},
        {"Japanese", "<color=#FCCA3E>1分</color>", "<color=#FCCA3E>2</color>分間、鉱石が2倍になる"},
        {"Korean", "<color=#FCCA3E>1분</color>", "<color=#FCCA3E>2</color>분 동안 광석이 2배가 돼요"},
        {"ChineseSimplified", "<color=#FCCA3E>1分钟</color>", "<color=#FCCA3E>2</color>分钟"},
    };
    for (const auto& expected : cases) {
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), expected.language);
        EXPECT_EQ(minutes(UIProp::超级稿), expected.pickaxe) << expected.language;
        EXPECT_EQ(minutes(UIProp::双倍), expected.double_ore) << expected.language;
    }
}

TEST_F(JoinedTexts, APropsMinutesKeepToTheirNumberOnItsCardInEveryLanguage) {
    const Ref<Text> label = UIProp::I().mono()->Find<Text>("道具说明");
    for (const std::string& language : LanguagesManager::Instance().supportedList) {
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), language);
        for (const int kind : {UIProp::超级稿, UIProp::双倍, UIProp::刷新, UIProp::超级钻头}) {
            label->set_text(PropsToDropDataManager::Instance().OnDescribe(kind));
            // Lays the new text out now; the check below needs the glyph positions of this text,
            // not of the one before.
            label->prepare();
            EXPECT_TRUE(NumbersKeepToTheirWords(label->text(), label->layout())) << language << ": " << label->text();
        }
    }
}

// Chinese wraps between any two characters, so the house's two sentences are broken by hand.
TEST_F(JoinedTexts, TheHousesTextBreaksOnlyAfterASentenceInChinese) {
    const Ref<Text> label = UIMainCity::I().mono()->Find<Text>("主屋升级说明");
    for (const char* language : {"ChineseSimplified", "ChineseTraditional"}) {
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), language);
        label->set_text(LanguagesManager::Name("house_text"));
        label->prepare();
        const std::u32string plain = utf8::decode(label->text());
        const std::vector<PlacedGlyph>& glyphs = label->layout().glyphs;
        // Two lines mean a single break, which the loop then looks for.
        EXPECT_EQ(label->layout().lines, 2) << language;
        // Comparing i + 1 with the size also holds for no glyphs at all, where size() - 1 would
        // wrap round to a huge number.
        for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
            // Heights grow upwards, so a clear drop to the next glyph means that glyph i ends its
            // line. That character must be the full stop.
            if (glyphs[i + 1].position.y < glyphs[i].position.y - label->layout().size / 2) {
                EXPECT_EQ(plain.at(glyphs[i].character), U'。') << language << ": " << label->text();
            }
        }
    }
}

}  // namespace
}  // namespace game
