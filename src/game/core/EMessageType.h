/// The names of the framework's messages. Features name their own messages where they send and hear them.
#pragma once

namespace game::EMessageType {

// `inline` lets all files that include this header share one array. A constant misspelt in code
// fails to build, whereas a misspelt literal builds and names a different message.
inline constexpr char InputIsEnable[] = "InputIsEnable";
// The unusual spelling is the same in the constant and in its text. Code that writes the text as a
// literal must match it letter for letter.
inline constexpr char LanguagleChangeUI[] = "LanguagleChangeUI";
inline constexpr char ShowInterstitialVideoSuccess[] = "ShowInterstitialVideoSuccess";

// Reserved: nothing sends or hears these.
inline constexpr char PlayerModifyColor[] = "PlayerModifyColor";
// The texts in this header all differ. A new constant must keep to that, or two names would stand
// for one message.
inline constexpr char PlayerMiss[] = "PlayerMiss";
inline constexpr char PlayerWrongColor[] = "PlayerWrongColor";
inline constexpr char PlayerNormal[] = "PlayerNormal";
inline constexpr char PlayerPerfect[] = "PlayerPerfect";
inline constexpr char HitCrush[] = "HitCrush";
inline constexpr char GetChestKey[] = "GetChestKey";
// This text and the next use similar words in a different order, but they are two separate names.
inline constexpr char ResourceChanged[] = "ResourceChanged";
inline constexpr char UpdateResource[] = "UpdateResource";
inline constexpr char RefreshHP[] = "RefreshHP";
inline constexpr char RefreshScore[] = "RefreshScore";
inline constexpr char AddDiamondView[] = "AddDiamondView";
inline constexpr char ModifySongLikeState[] = "ModifySongLikeState";
inline constexpr char GameOver[] = "GameOver";
inline constexpr char StartGame[] = "StartGame";
inline constexpr char Revive[] = "Revive";
inline constexpr char RestartGame[] = "RestartGame";
inline constexpr char GameContinue[] = "GameContinue";
inline constexpr char RefreshShopActor[] = "RefreshShopActor";
inline constexpr char RefreshShopCloth[] = "RefreshShopCloth";
inline constexpr char RefreshShopSkate[] = "RefreshShopSkate";
inline constexpr char RefreshShopSword[] = "RefreshShopSword";
inline constexpr char RefreshShopProm[] = "RefreshShopProm";
inline constexpr char RefreshShopCircle[] = "RefreshShopCircle";
inline constexpr char RefreshShopScene[] = "RefreshShopScene";
inline constexpr char UpdateIAPData[] = "UpdateIAPData";
inline constexpr char StartTryMusic[] = "StartTryMusic";
inline constexpr char VIPStateRefresh[] = "VIPStateRefresh";
// This text begins with the whole of "StartTryMusic", so the two are told apart only by comparing
// full names, not beginnings.
inline constexpr char StartTryMusicDIY[] = "StartTryMusicDIY";
inline constexpr char CamMotion[] = "CamMotion";
inline constexpr char UpdateMission[] = "UpdateMission";
inline constexpr char ToSettlementWnd[] = "ToSettlementWnd";
inline constexpr char ChangePlayerHumanModel[] = "ChangePlayerHumanModel";
inline constexpr char ClosePauseWndAndContinue[] = "ClosePauseWndAndContinue";

}  // namespace game::EMessageType
