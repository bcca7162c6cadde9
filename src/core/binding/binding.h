// Everything that a class file needs of the binding layer, with the toolkit's common classes.
#pragma once

#include <wx/wx.h>

#include "core/binding/classes.h"
#include "core/binding/disposal.h"
#include "core/binding/type_registry.h"
