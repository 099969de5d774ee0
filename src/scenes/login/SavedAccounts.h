#pragma once

// The accounts that have signed in on this device, the most recent first. The registry holds them as `savedAccounts`;
// between runs the names are in the stored settings and the passwords in the credential store.

/// Reads the stored accounts into the registry. False, and no change, when there are none or they are damaged.
bool loadSavedAccounts();

/// Puts the signed-in account first, in the registry and in the store.
void rememberCurrentAccount();

/// Makes the signed-in account the only one in the store, and leaves the registry alone.
void storeOnlyCurrentAccount();
