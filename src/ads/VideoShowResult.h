#pragma once
// How a shown video ended: the networks' own report.
#include "platform/adsdk/ShowResult.h"
