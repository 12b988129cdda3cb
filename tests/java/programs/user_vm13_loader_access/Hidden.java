package p;

class Hidden {
    public Hidden() {
    }

    public static int value() {
        return 1;
    }
}
