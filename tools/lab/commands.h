// The lab's commands. Each returns the program's exit status; main.cpp holds their usage.
#pragma once

#include "lab/arguments.h"

namespace acornaut::lab {

int map_command(Arguments& arguments);
int play_command(Arguments& arguments);
int pilot_command(Arguments& arguments);
int check_command(Arguments& arguments);
int soak_command(Arguments& arguments);
int reach_command(Arguments& arguments);
int saves_command(Arguments& arguments);
int bench_command(Arguments& arguments);

}  // namespace acornaut::lab
