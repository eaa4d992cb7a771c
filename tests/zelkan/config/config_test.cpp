/*
 * Loads a keyed table and a dictionary of object references from YAML to check key order, repeated
 * keys and the objects the references lead to. Both types are registered first, so that the YAML
 * can name them.
 */
#include "support/world_test.h"
#include "zelkan/config/config_table_so.h"

namespace zelkan::config {
namespace {

using namespace engine;
using testing::ElementsAre;
using Configs = support::WorldTest;

struct PriceTable : ConfigTableSO<std::string, int> {};
REGISTER_ASSET(PriceTable);

enum class Side { Left, Right };

struct Signpost : Component {
    void Describe(Fields& fields) override { fields("arms", arms); }
    SerializedDictionary<Side, Ref<GameObject>> arms;
};
REGISTER_COMPONENT(Signpost);

TEST_F(Configs, ATableKeepsItsOrderAndTheFirstOfARepeatedKey) {
    const auto table = std::dynamic_pointer_cast<PriceTable>(assets->Add("Config/Prices", R"(
        type: PriceTable
        comment: In coins.
        _configs: [{key: B, value: 1}, {key: A, value: 2}, {key: B, value: 3}])"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Duplicate key(B) in SerializedDictionary on deserialize"));
    // A is already present and keeps its 2, while C is new and goes to the end. The repeated B was
    // dropped on load, so its first value, 1, stands.
    table->Add("A", 4);
    table->Add("C", 5);

    std::string rows;
    for (const auto& [key, price] : *table) rows += key + std::to_string(price);
    EXPECT_EQ(rows, "B1A2C5");
    EXPECT_EQ(table->Get("B"), 1);
    EXPECT_EQ(table->TryGet("D"), nullptr);
    EXPECT_THROW(table->Get("D"), std::out_of_range);
}

TEST_F(Configs, ADictionaryOfReferencesFollowsItsCopy) {
    GameObject& post = Spawn("{Signpost: {arms: {Right: East, Left: West}}, children: {East: {}, West: {}}}");
    // The names in the YAML lead to the spawned object's own children.
    EXPECT_EQ(post.GetComponent<Signpost>()->arms.Get(Side::Right).Get(), post.Find("East"));
}

}  // namespace
}  // namespace zelkan::config
