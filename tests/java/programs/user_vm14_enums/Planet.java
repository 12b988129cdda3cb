/** An enum of its own file, with constant bodies and a field per constant. */
public enum Planet {
    MERCURY(1) {
        String kind() {
            return "hot";
        }
    },
    EARTH(3),
    MARS(4) {
        String kind() {
            return "red";
        }
    };

    final int order;

    Planet(int order) {
        this.order = order;
    }

    String kind() {
        return "plain";
    }
}
