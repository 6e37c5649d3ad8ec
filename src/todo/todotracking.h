#pragma once

#include "todo/linesnapshot.h"

class MERAToDo;

namespace todotracking {

// `UpdateTodos`: keeps every ToDo item on the line whose text it was given. For each
// item whose line no longer holds the text the snapshot had there, the nearest line
// holding that text is looked for, downward first (from the item's line to the end),
// then upward; the item moves there, or keeps its number when the text is gone.
// Items numbered outside the old or the new text stay as they are. The snapshot is
// then level with the text (`lineCount` lines, read through `lineAt`).
//
// Moves are made in memory first and written to the companion once; when that write
// fails (UserError), every item has still moved and the snapshot is renewed, so the
// next pass starts from the text the user sees.
void UpdateTodos(MERAToDo &store, LineSnapshot &snapshot, int lineCount,
                 const LineSnapshot::LineAt &lineAt);

} // namespace todotracking
