/// The running components of one kind, for the module that steps or draws them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/guard.h"

namespace engine {

/// A component adds itself in `on_enable` and removes itself in `on_disable`; the order is that of enabling.
template <class T>
class Roster {
public:
    void add(T* member) { members_.push_back(member); }

    void remove(T* member) {
        const auto place = std::find(members_.rbegin(), members_.rend(), member);
        if (place == members_.rend()) return;
        *place = nullptr;
        ++gaps_;
        close_gaps();
    }

    /// Members may come and go meanwhile; newcomers wait for the next walk. A member that throws is reported.
    template <class Visit>
    void each(Visit&& visit) {
        ++walks_;
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (!members_[i]) continue;
            try {
                visit(*members_[i]);
            } catch (const std::exception& failure) {
                report_failure(members_[i], failure.what());
            }
        }
        --walks_;
        close_gaps();
    }

    std::size_t size() const { return members_.size() - gaps_; }

private:
    void close_gaps() {
        if (walks_ > 0 || gaps_ * 4 <= members_.size()) return;
        std::erase(members_, nullptr);
        gaps_ = 0;
    }

    std::vector<T*> members_;
    std::size_t gaps_ = 0;
    int walks_ = 0;
};

}  // namespace engine
