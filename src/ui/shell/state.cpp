/*
 * Defines TMainState's defaulted constructor and destructor here, where the types its unique_ptr
 * members own are complete.
 */
#include "ui/shell/state.h"

#include "audio/audio_player.h"
#include "datastore/graph.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "datastore/victorina_results.h"

TMainState::TMainState() = default;
TMainState::~TMainState() = default;
