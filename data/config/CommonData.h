#pragma once

// An empty record of the configuration layer; it carries nothing.
struct CommonData {};
