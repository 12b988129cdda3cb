package javax.management;

/** A query applied an arithmetic operation to values it does not fit. */
public class BadBinaryOpValueExpException extends Exception {
    private final ValueExp exp;

    public BadBinaryOpValueExpException(ValueExp exp) {
        this.exp = exp;
    }

    public ValueExp getExp() {
        return exp;
    }

    public String toString() {
        return "BadBinaryOpValueExpException: " + exp;
    }
}
