package p;

interface HiddenFace {
    int id();
}
