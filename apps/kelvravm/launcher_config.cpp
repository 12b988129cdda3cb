// The launcher's application configuration.
