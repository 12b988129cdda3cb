public interface Right {
    default String name() {
        return "right";
    }
}
