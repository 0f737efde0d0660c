/// The collector, who keeps the album of the submarine's finds. He moves in with the first dive of each world.
#pragma once

#include "game/world/BuildingObj.h"

namespace game {

class BuildingCollector : public BuildingObj {
public:
    static inline Ref<BuildingCollector> Instance;

    void describe(Fields& fields) override;

    bool Collector_bool() const;  ///< He has moved in.
    void 打开收藏家();            ///< Has him move in.
    /// Shows him early when there is a new piece.
    void OnStart();
    /// Shows the exclamation mark while a piece has yet to be looked at.
    void 判断是否获得碎片();

private:
    void Init() override;
    void Appear();
    void Speak();
    void OpenAlbum();
    void CloseAlbum();

    Ref<Object> 人物;          ///< He and his museum.
    Ref<Object> 感叹号;        ///< The exclamation mark.
    Ref<Object> 对话碰撞;      ///< Where he can be heard.
    Ref<Object> 对话框父节点;  ///< Where his speech bubble ends.
    Ref<Object> 最终位置;      ///< Where the album opens.
    Ref<Object> Circle;        ///< The empty plot.
    bool Kai = false;          ///< The album was opened from here.
};

}  // namespace game
