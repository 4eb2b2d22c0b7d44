#pragma once

// The styled parts that screens are made of. A screen is a function that puts parts into an object, adds the
// components that give it behaviour and hands those their references; Screens/Start/Splash.cpp is a short one.
// Each part takes its parent, its name and its `Place`, and returns what the screen may want to keep.

#include "Screens/Kit/Buttons.h"
#include "Screens/Kit/Captions.h"
#include "Screens/Kit/Counters.h"
#include "Screens/Kit/Motion.h"
#include "Screens/Kit/Panels.h"
#include "Screens/Kit/ReadingOrder.h"
#include "Screens/Kit/Shapes.h"
#include "Screens/Kit/Stage.h"
