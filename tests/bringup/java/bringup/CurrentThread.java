package bringup;

/** The Thread object the VM made for the main thread, and one joined by it. */
public class CurrentThread {
    public static void main(String[] args) throws InterruptedException {
        Thread t = Thread.currentThread();
        System.out.println(t.getName() + " daemon=" + t.isDaemon() + " priority=" + t.getPriority()
                           + " alive=" + t.isAlive());
        Thread other = new Thread("other");
        other.start();
        other.join();
        System.out.println("joined, alive=" + other.isAlive());
    }
}
