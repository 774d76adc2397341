#pragma once

// Makes SIGINT and SIGTERM end the application's event loop, so that the stand-in removes its certificate
// folder on the way out. Call once, after the application object exists.
void quitApplicationOnTerminationSignals();
