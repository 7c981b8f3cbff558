#pragma once
// How a shown video ended, as the video network reports it.
namespace bc {

enum class ShowResult { Failed, Skipped, Finished };

}  // namespace bc
