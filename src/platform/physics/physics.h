#pragma once
// Everything of the 2D physics layer in one include, for game code.

#include "platform/physics/collider2d.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
