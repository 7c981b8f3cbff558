#pragma once
// Why the rating dialogue is on screen: its buttons undo or restart the
// rule that brought it up.
namespace bc {

enum class RatingDialogueType { None = 0, DayBased = 1, LaunchCountBased = 2, EventBaseds = 3 };

const char* RatingDialogueTypeName(RatingDialogueType type);

// How the launch rule and the hour rule combine at a launch.
enum class ConditionType { AND = 0, OR = 1 };

}  // namespace bc
