#pragma once

#include "server/World.h"

namespace server {

/// Adds progress that the client reports to the current task. Returns the task as a reply's "taskup"; null without one.
Json advanceTask(Role& role, int progress);
/// Adds progress that the server sees itself, such as opened boxes, if the current task is of that taskKind.
void advanceTaskOfKind(Role& role, int kind, int progress);
/// The stacks of the drinks, as "buff_0" to "buff_5".
Json taskBuffs(Role& role);
/// How many tasks the role has ever finished.
int finishedTasks(Role& role);

/// Today's dispatch tasks of the tavern, by serial, in the shape in which replies list them.
Json& tavernTasks(Role& role);
/// The tavern's "canadd", "canadd_count" and "ls".
Json tavernState(Role& role);
/// Adds the progress of "serial:0:count:0" entries joined by commas. Returns a battle result's "td".
Json advanceTavernTasks(Role& role, std::string_view entries);

} // namespace server
