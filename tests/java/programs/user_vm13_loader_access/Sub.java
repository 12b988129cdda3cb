package p;

public class Sub extends Hidden {
    public String toString() {
        return "Sub of " + getClass().getSuperclass().getName();
    }
}
