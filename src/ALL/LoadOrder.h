// The order in which the module's static objects are built at load. Unloading destroys them in reverse.
#pragma once

/// The objects of one stage are all in one unit, and are built in the order of their definitions.
enum TLoadStage
{
    loadSHARED_DESCS = 200,
    loadSOURCE_DESCS,
    loadFILTER_DESCS,

    loadVALUES = 1000,
    loadSOURCES,
    loadMIXERS,
    loadFILTERS,
};

/// Builds a static object in the given stage, whatever the order in which the units were linked.
#define AT_LOAD(Stage) [[gnu::init_priority(Stage)]]
