#pragma once
// The whole public data store.
#include "datastore/colors.h"
#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"
#include "datastore/graph.h"
#include "datastore/package.h"
#include "datastore/student_victorina.h"
#include "datastore/victorina_results.h"
