#pragma once
// What a reward pays in.
namespace bc {

enum class RewardType { Coins, Diamonds };

}  // namespace bc
