#pragma once
// Every stored record in one include.

#include "data/records/elemento.h"
#include "data/records/gato_merge.h"
#include "data/records/item_individual.h"
#include "data/records/mundo.h"
#include "data/records/objeto_dragable.h"
#include "data/records/paquete.h"
#include "data/records/personaje.h"
#include "data/records/personajes.h"
#include "data/records/regalos_desbloqueados.h"
#include "data/records/text.h"
