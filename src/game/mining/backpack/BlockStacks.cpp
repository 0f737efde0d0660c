/*
 * Fills six stacks with copies of one block and shows a load by switching the first so many of
 * them on. A block's index fixes its stack and row, and so the order in which the stacks fill.
 * Build must run before the rest, because making a block needs the stacks and templates it finds.
 */
#include "game/mining/backpack/BlockStacks.h"

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr float row_height = 0.05f;  // In a stack's own units.
constexpr float lone_first_x = 0, lone_later_x = 0.067f;
constexpr float untidiness = 14;  // Degrees by which a block may lie askew.
constexpr float pop_scale = 1.8f, pop_seconds = 0.25f;

}  // namespace

void BlockStacks::Build(const Ref<Object>& root, int blocks) {
    m_ParentGame = root->at("Drop");
    m_ParentGameBg = root->at("Kong01/Drop38");
    for (int i = 0; i < stack_count; ++i) {
        Rock_Backpack_position[i] = root->at(fmt::format("Kong0{}", i + 1));
        // Read before OnRock_Backpack_position first shifts a stack, so that it can be put back.
        Lin_Pos[i] = Rock_Backpack_position[i]->local_position().x;
    }
    Resize(blocks);
}

void BlockStacks::Resize(int blocks) {
    // Blocks go and come at the end of the list, which keeps each one's place in it equal to the
    // index it was made with.
    for (; Size() > blocks; Rock_Backpack.pop_back()) Rock_Backpack.back()->destroy();
    while (Size() < blocks) Rock_Backpack.push_back(MakeBlock(Size()));
}

Ref<Object> BlockStacks::MakeBlock(int index) const {
    const bool in_base = index < base_blocks;
    // Block 9 goes to stack 1, row 2. Block 42 is the first beyond the base: 42 % 6 is stack 0 and
    // 42 / 6 is row 7, just above the full rows 0 to 6.
    const int stack = in_base ? index / stack_height : index % stack_count;
    const int row = in_base ? index % stack_height : index / stack_count;
    const Ref<Object> block = m_ParentGame->duplicate(Rock_Backpack_position[stack]);
    block->set_active(false);
    block->set_local_position({0, static_cast<float>(row) * row_height, 0});
    block->set_local_scale(m_ParentGameBg->local_scale());

    // Alike and aligned, they would look like a wall.
    block->set_local_euler({0, platform::Random(index).range(-untidiness, untidiness), 0});
    const auto& tints = m_ParentGameBg->require<MeshRenderer>()->materials();
    block->get_in_children<MeshRenderer>()->set_material(tints[(row + 2 * stack) % tints.size()]);
    return block;
}

void BlockStacks::Show(int count) {
    const Vec3 size = m_ParentGameBg->local_scale();
    for (int i = 0; i < Size(); ++i) {
        const Ref<Object>& block = Rock_Backpack[i];
        // Blocks that already are as wanted are left alone. Going from 3 to 6 switches on three
        // blocks and pops the last; going down pops none.
        if (block->active_self() == (i < count)) continue;
        block->set_active(i < count);
        if (i != count - 1) continue;
        // The newest block lands with a pop.
        block->set_local_scale(size * pop_scale);
        tween::scale(block, size, pop_seconds).ease(Ease::out_back);
    }
}

void BlockStacks::OnRock_Backpack_position(int count) {
    for (int left = 0; left < stack_count; left += 2) {
        // True for stack 2 while the count is 14 to 20. At 21 its neighbour is next and it returns
        // to its resting place. From 42 on no stack matches.
        const bool alone = count / stack_height == left;
        Vec3 place = Rock_Backpack_position[left]->local_position();
        place.x = !alone ? Lin_Pos[left] : left == 0 ? lone_first_x : lone_later_x;
        Rock_Backpack_position[left]->set_local_position(place);
    }
}

}  // namespace game
