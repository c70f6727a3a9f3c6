#pragma once
#include "app/startup.h"
#include "platform/basic/x.h"
