/// The six stacks of ore blocks on somebody's back, in an instance of "map/InTheOre".
#pragma once

#include <array>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class BlockStacks {
public:
    static constexpr char template_path[] = "map/InTheOre";
    static constexpr int stack_count = 6, stack_height = 7;
    /// These fill one stack after the other; any more go round all six.
    static constexpr int base_blocks = stack_count * stack_height;

    /// Finds the stacks and makes that many blocks, all hidden.
    void Build(const Ref<Object>& root, int blocks);
    void Resize(int blocks);
    int Size() const { return static_cast<int>(Rock_Backpack.size()); }
    /// Shows the first `count` blocks and hides the rest.
    void Show(int count);
    /// Moves a stack that is being filled without its neighbour towards the middle.
    void OnRock_Backpack_position(int count);

    std::array<Ref<Object>, stack_count> Rock_Backpack_position;  ///< The stacks, in pairs from left to right.
    std::vector<Ref<Object>> Rock_Backpack;                       ///< The blocks.
    Ref<Object> m_ParentGame;                                     ///< What blocks are copies of.
    Ref<Object> m_ParentGameBg;                                   ///< Blocks take its scale and materials.

private:
    Ref<Object> MakeBlock(int index) const;

    std::array<float, stack_count> Lin_Pos{};  ///< Each stack's resting x.
};

}  // namespace game
