/** A class of the lookup's package with members of every kind. */
class Other {
    private static int secret() { return 1; }
    private int hidden;
    private Other() { }
    static int pkg() { return 2; }
    int inst() { return 3; }
    static int stat;
    int field;
    final int finalField = 4;
    static final int FINAL_STATIC = 5;
}
