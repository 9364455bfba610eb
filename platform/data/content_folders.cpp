#include "platform/data/content_folders.h"
