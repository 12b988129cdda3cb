// Process entry of the VM executable.
int main() { return 0; }
