/// Whatever asks for a rewarded ad, and gets the reward.
#pragma once

namespace game {

class IAdRewarded {
public:
    virtual void OnAdRewarded() = 0;

protected:
    ~IAdRewarded() = default;
};

}  // namespace game
