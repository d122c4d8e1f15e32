/*
 * Loads the same text into one table type after another, calls the derived getters of whatever
 * rows result, and empties each table before the next is read. The rows live in storage that
 * belongs to the row type, not to Run, so that emptying also keeps one input from affecting the
 * next.
 */
#include <string_view>

#include "fuzz/Fuzzer.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameConfigs/Recharge.h"
#include "gameConfigs/SkillTmpl.h"
#include "sulo.CoreModule/Error.h"

// An input is the text of a table file, read as each of several tables, whose rows then work out what they derive.
namespace fuzz {
namespace {

template <class Row, class Use>
void Read(std::string_view text, Use use) {
    // A refused text does not end the read: the rows that the table holds after the error are used
    // as well.
    try {
        Row::AddConfigsByJson(text);
    } catch (const sulo::Error&) {
    }
    // The rows are used before the table is cleared, because they are pointers into it and some
    // uses, such as Recharge::Find, search the table itself.
    for (const Row* row : Row::Configs()) use(*row);
    Row::ClearConfigs();
}

}  // namespace

std::vector<sulo::Bytes> Seeds() {
    std::vector<sulo::Bytes> seeds;
    // The values sit at awkward places: 2147483647 is the largest 32-bit signed number, -1e38 is
    // near the limit of a float, 1e-30 is almost zero, and the times from 23 to 1 run across
    // midnight.
    for (const std::string_view text :
         {R"({"data": [{"id": 9000001, "quality": 7, "durabilityCostMoney": [1, 2], "strengthenId": 2147483647}]})",
          R"({"data": [{"id": 4, "monsterPointId": [1, 2, 3, 4], "npcAudio": [0, 3], "BoxSizeX": -1e38}]})",
          R"({"data": [{"productId": "a", "lvMin": 1, "lvMax": 9, "timeStart": [23, 0], "timeEnd": [1, 0]}]})",
          R"({"data": [{"id": 1203, "parameter": "1,2;x", "parameter2": "-0", "specialMoveSpeed": 1e-30}]})"}) {
        seeds.emplace_back(text.begin(), text.end());
    }
    return seeds;
}

void Run(sulo::ByteView input) {
    const std::string_view text = sulo::AsText(input);
    using namespace game::data::config;
    // The arguments come from the row's own fields, so the input controls them too.
    Read<ItemTmpl>(text, [](const ItemTmpl& item) {
        item.QualityIndex();
        item.RepairCost(item.level);
        item.UpgradeKey(item.use_times);
    });
    Read<MonsterTmpl>(text, [](const MonsterTmpl& unit) {
        unit.SpawnPoints();
        unit.NpcSound(static_cast<std::uint32_t>(unit.id));
        unit.NameColourDigits();
    });
    Read<SkillTmpl>(text, [](const SkillTmpl& skill) {
        SkillTmpl::Key(skill.id, skill.useLv);
        skill.DashDuration(skill.attackRange);
    });
    Read<NpcFunction>(text, [](const NpcFunction& entry) {
        entry.SubMenu();
        entry.Repair();
    });
    Read<PlayerGuide>(text, [](const PlayerGuide& guide) { guide.Holds(guide.lvMin, guide.vocation, 23, 59); });
    Read<Recharge>(text, [](const Recharge& product) { Recharge::Find(product.productId); });
}

}  // namespace fuzz
