#pragma once

/// What an arcade run costs.
namespace zorvan::ArcadeLives {

int Count();
bool AreFull();
/// Takes the life for one run, or none in the infinite mode. False when there is none to take.
bool PayForRun();

}  // namespace zorvan::ArcadeLives
