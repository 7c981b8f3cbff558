#pragma once
// How a shown ad or video ended, as a network reports it.
namespace bc {

enum class ShowResult {
    Failed,  // nothing could be shown
    Skipped,  // closed by the player before the end
    Finished,  // watched to the end
};

}  // namespace bc
