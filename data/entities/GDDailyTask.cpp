#include "data/entities/GDDailyTask.h"
