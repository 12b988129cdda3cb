/** An abstract class a generated class tries to instantiate. */
public abstract class Shape {
    public Shape() {
    }
}
