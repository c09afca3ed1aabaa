// Placeholder entry point until the engine's headless runner lands.
int main()
{
    return 0;
}
