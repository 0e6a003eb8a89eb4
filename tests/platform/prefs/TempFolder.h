#pragma once
// The shared temporary folder of the tests, under its older include path.
#include "common/TempFolder.h"
