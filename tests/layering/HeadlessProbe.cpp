// Links one library and nothing else, so the layering check can read what it pulls in.
int main()
{
    return 0;
}
