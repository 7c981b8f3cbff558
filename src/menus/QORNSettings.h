#pragma once
// The application settings record lives with the advertising framework,
// which reads it at start-up; the menus reach it through here.
#include "ads/QORNSettings.h"
