// Placeholders for functions of modules that are not built yet. Each is weak, so the module's own
// definition replaces it as soon as that module exists; until then a call stops the VM with the
// "not yet implemented" halt naming the function.
